function _d=%foncnum_lire()
  try
    _dossier=get_absolute_file_path("champ.sci");
    _dossier=part(_dossier,1:max(strindex(_dossier,["/","\"])));
  catch
    _dossier="";
    [_u,_t,_n]=file();
    _n=_n(:)';
    for _c=_n($:-1:1)
      _p=strindex(_c,["/","\"]);
      if _p<>[] then
        [_fd,_e]=mopen(part(_c,1:max(_p))+"champ.bin","rb");
        if _e==0 then
          mclose(_fd);
          _dossier=part(_c,1:max(_p));
          break;
        end
      end
    end
  end
  _chemin=_dossier+"champ.bin";
  [_fd,_e]=mopen(_chemin,"rb");
  if _e<>0 then
    error("foncnum : données introuvables : "+_chemin);
  end
  _x1=mget(3,"dl",_fd);
  _y1=mget(2,"dl",_fd);
  _z1=zeros(3,2);
  _z1(:)=mget(6,"dl",_fd);
  _marque=mget(45,"uc",_fd);
  _i=fileinfo(_chemin);
  if _i(1)<>133 | or(_marque<>[ 0 0 58 0 0 0 58 0 X X X X X X X X X X X X X X X X 99 104 97 109 112 46 115 99 105 9 0 0 0 102 111 110 99 110 117 109 49 ]) then
    mclose(_fd);
    error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
  end
  try
    mseek(0,_fd);
    _n=sum(mgeti(22,"uil",_fd),"native");
    _s=[_n _n];
  catch
    _s=[];
  end
  mclose(_fd);
  if or(_s<>[uint32(3801088) uint32(3801088)]) then
    error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
  end
  _d=list(_x1,_y1,_z1);
endfunction
function _s=%foncnum_figure(_d)
  _s=list(struct("x",_d(1),"y",_d(2),"z",_d(3)));
endfunction
try
  %foncnum_d=%foncnum_lire();
  clear u;
  %foncnum_d=%foncnum_figure(%foncnum_d);
catch
  clear %foncnum_lire %foncnum_figure %foncnum_d;
  error(lasterror());
end
[u]=%foncnum_d(:);
clear %foncnum_lire %foncnum_figure %foncnum_d;
