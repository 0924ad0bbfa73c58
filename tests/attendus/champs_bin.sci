if %t then
  %foncnum_1=who;clear who;
  %foncnum_2=type;clear type;
  %foncnum_3=execstr;clear execstr;
  %foncnum_4=list;clear list;
  %foncnum_5=funptr;clear funptr;
  %foncnum_6=whereis;clear whereis;
  %foncnum_7=predef;clear predef;
  %foncnum_b=list(%foncnum_1,%foncnum_2,%foncnum_3,%foncnum_4,%foncnum_5,%foncnum_6,%foncnum_7);
  clear %foncnum_1 %foncnum_2 %foncnum_3 %foncnum_4 %foncnum_5 %foncnum_6 %foncnum_7;
  %foncnum_c=["who";"type";"execstr";"list";"funptr";"whereis";"predef"];
  %foncnum_w=list();
  %foncnum_m=[];
  for %foncnum_k=1:7
    %foncnum_t=%foncnum_b(%foncnum_k);
    %foncnum_u=type(%foncnum_t)<>130;
    if ~%foncnum_u then
      execstr("%foncnum_u=%foncnum_t<>"+%foncnum_c(%foncnum_k)+";");
    end
    if %foncnum_u then
      %foncnum_w($+1)=%foncnum_t;
      %foncnum_m($+1)=%foncnum_c(%foncnum_k);
    end
  end
  %foncnum_p=predef("names");
  if type(sleep)==13 then
    %foncnum_p($+1)="sleep";
  end
  for %foncnum_k=who("local")'
    if %foncnum_k<>%foncnum_p then
      if type(funptr(%foncnum_k))==10 | whereis(%foncnum_k)<>[] then
        execstr("%foncnum_w($+1)="+%foncnum_k+";clear "+%foncnum_k+";");
        %foncnum_m($+1)=%foncnum_k;
      end
    end
  end
  %foncnum_x=execstr;
  clear %foncnum_b %foncnum_c %foncnum_k %foncnum_t %foncnum_u %foncnum_p;
  function _d=%foncnum_lire()
    try
      _dossier=get_absolute_file_path("champs_bin.sci");
      _dossier=part(_dossier,1:max(strindex(_dossier,["/","\"])));
    catch
      _dossier="";
      [_u,_t,_n]=file();
      _n=_n(:)';
      for _c=_n($:-1:1)
        _p=strindex(_c,["/","\"]);
        if _p<>[] then
          [_fd,_e]=mopen(part(_c,1:max(_p))+"champs_bin.bin","rb");
          if _e==0 then
            mclose(_fd);
            _dossier=part(_c,1:max(_p));
            break;
          end
        end
      end
    end
    _chemin=_dossier+"champs_bin.bin";
    [_fd,_e]=mopen(_chemin,"rb");
    if _e<>0 then
      error("foncnum : données introuvables : "+_chemin);
    end
    _x1=mget(4,"dl",_fd);
    _y1=mget(3,"dl",_fd);
    _z1=zeros(4,3);
    _z1(:)=mget(12,"dl",_fd);
    _x2=mget(4,"dl",_fd);
    _y2=mget(3,"dl",_fd);
    _z2=zeros(4,3);
    _z2(:)=mget(12,"dl",_fd);
    _x3=mget(4,"dl",_fd);
    _y3=mget(3,"dl",_fd);
    _z3=zeros(4,3);
    _z3(:)=mget(12,"dl",_fd);
    _x4=mget(3,"dl",_fd);
    _y4=mget(5,"dl",_fd);
    _z4=zeros(3,5);
    _z4(:)=mget(15,"dl",_fd);
    _x5=mget(3,"dl",_fd);
    _y5=mget(5,"dl",_fd);
    _z5=zeros(3,5);
    _z5(:)=mget(15,"dl",_fd);
    _marque=mget(50,"uc",_fd);
    _i=fileinfo(_chemin);
    if _i(1)<>874 | or(_marque<>[ 0 0 0 0 0 128 57 163 X X X X X X X X X X X X X X X X 99 104 97 109 112 115 95 98 105 110 46 115 99 105 14 0 0 0 102 111 110 99 110 117 109 49 ]) then
      mclose(_fd);
      error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
    end
    try
      mseek(0,_fd);
      _c=0;
      for _k=0:6
        _c=[_c,_c+3^_k];
      end
      _c=uint64(2*_c+33554433);
      _v=uint64(zeros(2,1));
      _q=_c(103);
      _c=_c(1:103);
      _v(1,$)=sum(mgeti(103,"ull",_fd).*_c,"native");
      mseek(-820,_fd,"cur");
      _c=_c(1:102);
      _v(2,$)=sum(mgeti(102,"ull",_fd).*_c,"native")+_q.*uint64(mgeti(1,"uil",_fd));
      _s=sum(_v,"c","native");
      _s=_s(:)';
    catch
      _s=[];
    end
    mclose(_fd);
    if or(_s<>uint64([ 2738454528 814306303 ]).*uint64(4294967296)+uint64([ 0 2738454528 ])) then
      error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
    end
    _d=list(_x1,_y1,_z1,_x2,_y2,_z2,_x3,_y3,_z3,_x4,_y4,_z4,_x5,_y5,_z5);
  endfunction
  function _s=%foncnum_figure(_d)
    if getscilabmode()<>"NWNI" then
      _fig=scf();
      _fig.anti_aliasing="4x";
      _rang=((1:128)'-64.5)/63.5;
      _blanc=ones(128,1)*[0.97,0.97,0.97];
      _fig.color_map=[parulacolormap(128);_blanc+max(-_rang,0)*([0.13,0.3,0.66]-0.97)+max(_rang,0)*([0.7,0.07,0.15]-0.97);0,0,0;1,1,1];
      _t="Champs";
      _fig.figure_name=_t;
      subplot(2,3,1);
      _a=gca();
      _a.axes_bounds=[_a.axes_bounds(1),0.08+_a.axes_bounds(2)*0.92,_a.axes_bounds(3),_a.axes_bounds(4)*0.92];
      _x=_d(1);
      _y=_d(2);
      _z=_d(3);
      _z(isinf(_z))=%nan;
      try
        _c=floor((_z/2-(-15.5))/0.2421875)+1;
        _c(_c>128)=128;
        _c(_c<1)=1;
        _c=_c+128;
        _c(isnan(_z))=258;
        Matplot1(_c(:,$:-1:1)',[-0.5,-1.5,3.5,1.5]);
        _a.data_bounds=[-0.5,-1.5;3.5,1.5];
        _a.tight_limits="on";
        _a.axes_visible="on";
        _a.box="on";
        colorbar(-31,31,[129,256]);
        _cb=gcf().children(1);
        _cb.y_ticks=tlist(["ticks","locations","labels"],[-30;-20;-10;0;10;20;30],["-30";"-20";"-10";"0";"10";"20";"30"]);
        _a.x_ticks=tlist(["ticks","locations","labels"],[-0.5;0;0.5;1;1.5;2;2.5;3;3.5],["-0.5";"0";"0.5";"1";"1.5";"2";"2.5";"3";"3.5"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[-1.5;-1;-0.5;0;0.5;1;1.5],["-1.5";"-1";"-0.5";"0";"0.5";"1";"1.5"]);
        _t="u signé";
        _a.title.text=_t;
        _t="x";
        _a.x_label.text=_t;
        _t="y";
        _a.y_label.text=_t;
        _t="u";
        _a.z_label.text=_t;
      catch
        warning("foncnum : le champ u n''a pas pu être dessiné : "+lasterror());
      end
      subplot(2,3,2);
      _a=gca();
      _a.axes_bounds=[_a.axes_bounds(1),0.08+_a.axes_bounds(2)*0.92,_a.axes_bounds(3),_a.axes_bounds(4)*0.92];
      _x=_d(4);
      _y=_d(5);
      _z=_d(6);
      _z(isinf(_z))=%nan;
      try
        _c=floor((_z/2-(0.5))/0.044921875)+1;
        _c(_c>128)=128;
        _c(_c<1)=1;
        _c(isnan(_z))=258;
        Matplot1(_c(:,$:-1:1)',[-0.5,-1.5,3.5,1.5]);
        _a.data_bounds=[-0.5,-1.5;3.5,1.5];
        _a.tight_limits="on";
        _a.axes_visible="on";
        _a.box="on";
        colorbar(1,12.5,[1,128]);
        _cb=gcf().children(1);
        _cb.y_ticks=tlist(["ticks","locations","labels"],[2;4;6;8;10;12],["2";"4";"6";"8";"10";"12"]);
        _a.x_ticks=tlist(["ticks","locations","labels"],[-0.5;0;0.5;1;1.5;2;2.5;3;3.5],["-0.5";"0";"0.5";"1";"1.5";"2";"2.5";"3";"3.5"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[-1.5;-1;-0.5;0;0.5;1;1.5],["-1.5";"-1";"-0.5";"0";"0.5";"1";"1.5"]);
        _t="v propre";
        _a.title.text=_t;
        _t="x";
        _a.x_label.text=_t;
        _t="y";
        _a.y_label.text=_t;
        _t="u";
        _a.z_label.text=_t;
      catch
        warning("foncnum : le champ v n''a pas pu être dessiné : "+lasterror());
      end
      subplot(2,3,3);
      _a=gca();
      _a.axes_bounds=[_a.axes_bounds(1),0.08+_a.axes_bounds(2)*0.92,_a.axes_bounds(3),_a.axes_bounds(4)*0.92];
      _x=_d(7);
      _y=_d(8);
      _z=_d(9);
      _z(isinf(_z))=%nan;
      try
        _i=[ 1 2 3 4 ];
        _j=[ 1 2 3 ];
        _c=floor((_z/2-(0.5))/0.044921875)+1;
        _c(_c>128)=128;
        _c(_c<1)=1;
        _c(isnan(_c))=1;
        [_fx,_fy,_fz]=genfac3d(_x(_i),_y(_j),_z(_i,_j));
        [_fx,_fy,_fc]=genfac3d(_x(_i),_y(_j),_c(_i,_j));
        drawlater();
        try
          plot3d(_fx,_fy,list(_fz,_fc));
        catch
          drawnow();
          error(lasterror());
        end
        drawnow();
        _a.x_ticks=tlist(["ticks","locations","labels"],[0;0.5;1;1.5;2;2.5;3],["0";"0.5";"1";"1.5";"2";"2.5";"3"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[-1;-0.5;0;0.5;1],["-1";"-0.5";"0";"0.5";"1"]);
        _a.z_ticks=tlist(["ticks","locations","labels"],[2;4;6;8;10;12],["2";"4";"6";"8";"10";"12"]);
        _a.data_bounds=[0,-1,0.42499999999999993;3,1,13.075];
        _t="surface";
        _a.title.text=_t;
        _t="x";
        _a.x_label.text=_t;
        _t="y";
        _a.y_label.text=_t;
        _t="u";
        _a.z_label.text=_t;
      catch
        warning("foncnum : le champ s n''a pas pu être dessiné : "+lasterror());
      end
      subplot(2,3,4);
      _a=gca();
      _a.axes_bounds=[_a.axes_bounds(1),0.08+_a.axes_bounds(2)*0.92,_a.axes_bounds(3),_a.axes_bounds(4)*0.92];
      _x=_d(10);
      _y=_d(11);
      _z=_d(12);
      _z(isinf(_z))=%nan;
      try
        _a.data_bounds=[0,0;1,3];
        _a.tight_limits="on";
        _n=size(_a.children,"*");
        contour2d(_x,_y,_z,[ 2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 ]);
        _b=zeros(0,4);
        _sommets=zeros(0,3);
        _niveau=0;
        for _h=_a.children(1:$-_n)'
          _niveau=_niveau+1;
          for _g=_h.children'
            if _g.type=="Polyline" then
              _sommets=[_sommets;_g.data(:,1:2),_niveau*ones(size(_g.data,1),1)];
            end
          end
        end
        _niveau=0;
        for _h=_a.children(1:$-_n)'
          _niveau=_niveau+1;
          _autres=_sommets(_sommets(:,3)<>_niveau,1:2);
          _morceaux=list();
          for _g=_h.children'
            if _g.type=="Polyline" then
              _morceaux($+1)=_g.data(:,1:2);
            end
          end
          _pris=zeros(1,size(_morceaux));
          for _p=_h.children'
            if _p.type<>"Text" then
              continue;
            end
            _o=_p.data;
            _libre=%f;
            for _im=1:size(_morceaux)
              if _pris(_im) then
                continue;
              end
              _v=_morceaux(_im);
              _places=_v(max(1,round(size(_v,1)*[8,4,12,2,6,10,14,1,3,5,7,9,11,13,15]/16)),:);
              for _k=1:size(_places,1)
                _p.data=[_places(_k,:),_o(3:$)];
                _r=stringbox(_p);
                _q=[min(_r(1,:)),min(_r(2,:)),max(_r(1,:)),max(_r(2,:))];
                _q=_q+[-1,-1,1,1]*(_q(4)-_q(2))/4;
                if ~or(_b(:,1)<_q(3)&_b(:,3)>_q(1)&_b(:,2)<_q(4)&_b(:,4)>_q(2)) & ~or(_autres(:,1)>_q(1)&_autres(:,1)<_q(3)&_autres(:,2)>_q(2)&_autres(:,2)<_q(4)) then
                  _libre=%t;
                  _pris(_im)=1;
                  break;
                end
              end
              if _libre then
                break;
              end
            end
            if _libre then
              _b=[_b;_q];
              _p.box="on";
              _p.foreground=258;
              _p.background=258;
              _p.fill_mode="on";
            else
              delete(_p);
            end
          end
        end
        _a.x_ticks=tlist(["ticks","locations","labels"],[0;0.2;0.4;0.6;0.8;1],["0";"0.2";"0.4";"0.6";"0.8";"1"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[0;0.5;1;1.5;2;2.5;3],["0";"0.5";"1";"1.5";"2";"2.5";"3"]);
        _t="niveaux";
        _a.title.text=_t;
        _t="x";
        _a.x_label.text=_t;
        _t="y";
        _a.y_label.text=_t;
        _t="u";
        _a.z_label.text=_t;
      catch
        warning("foncnum : le champ n n''a pas pu être dessiné : "+lasterror());
      end
      subplot(2,3,5);
      _a=gca();
      _a.axes_bounds=[_a.axes_bounds(1),0.08+_a.axes_bounds(2)*0.92,_a.axes_bounds(3),_a.axes_bounds(4)*0.92];
      _x=_d(13);
      _y=_d(14);
      _z=_d(15);
      _z(isinf(_z))=%nan;
      try
        _c=floor((_z/2-(-15.5))/0.2421875)+1;
        _c(_c>128)=128;
        _c(_c<1)=1;
        _c=_c+128;
        _c(isnan(_z))=258;
        _ix=zeros(1,7);
        _ix(1:7)=[ 1 2 2 3 3 3 3 ];
        _iy=zeros(1,16);
        _iy(1:16)=[ 5 5 5 5 4 4 4 4 4 3 3 3 2 2 1 1 ];
        Matplot1(_c(_ix,_iy)',[-0.125,-0.25,1.375,3.5]);
        _a.data_bounds=[-0.125,-0.25;1.375,3.5];
        _a.tight_limits="on";
        _a.axes_visible="on";
        _a.box="on";
        _n=size(_a.children,"*");
        contour2d(_x,_y,_z,[ 2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 ],style=258*ones(1,15));
        for _h=_a.children(1:$-_n)'
          for _p=_h.children'
            if _p.type=="Text" then
              delete(_p);
            else
              _p.thickness=3;
            end
          end
        end
        _n=size(_a.children,"*");
        contour2d(_x,_y,_z,[ 2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 ],style=257*ones(1,15));
        _b=zeros(0,4);
        _sommets=zeros(0,3);
        _niveau=0;
        for _h=_a.children(1:$-_n)'
          _niveau=_niveau+1;
          for _g=_h.children'
            if _g.type=="Polyline" then
              _sommets=[_sommets;_g.data(:,1:2),_niveau*ones(size(_g.data,1),1)];
            end
          end
        end
        _niveau=0;
        for _h=_a.children(1:$-_n)'
          _niveau=_niveau+1;
          _autres=_sommets(_sommets(:,3)<>_niveau,1:2);
          _morceaux=list();
          for _g=_h.children'
            if _g.type=="Polyline" then
              _morceaux($+1)=_g.data(:,1:2);
            end
          end
          _pris=zeros(1,size(_morceaux));
          for _p=_h.children'
            if _p.type<>"Text" then
              continue;
            end
            _o=_p.data;
            _libre=%f;
            for _im=1:size(_morceaux)
              if _pris(_im) then
                continue;
              end
              _v=_morceaux(_im);
              _places=_v(max(1,round(size(_v,1)*[8,4,12,2,6,10,14,1,3,5,7,9,11,13,15]/16)),:);
              for _k=1:size(_places,1)
                _p.data=[_places(_k,:),_o(3:$)];
                _r=stringbox(_p);
                _q=[min(_r(1,:)),min(_r(2,:)),max(_r(1,:)),max(_r(2,:))];
                _q=_q+[-1,-1,1,1]*(_q(4)-_q(2))/4;
                if ~or(_b(:,1)<_q(3)&_b(:,3)>_q(1)&_b(:,2)<_q(4)&_b(:,4)>_q(2)) & ~or(_autres(:,1)>_q(1)&_autres(:,1)<_q(3)&_autres(:,2)>_q(2)&_autres(:,2)<_q(4)) then
                  _libre=%t;
                  _pris(_im)=1;
                  break;
                end
              end
              if _libre then
                break;
              end
            end
            if _libre then
              _b=[_b;_q];
              _p.box="on";
              _p.foreground=258;
              _p.background=258;
              _p.fill_mode="on";
            else
              delete(_p);
            end
          end
        end
        colorbar(-31,31,[129,256]);
        _cb=gcf().children(1);
        _cb.y_ticks=tlist(["ticks","locations","labels"],[-30;-20;-10;0;10;20;30],["-30";"-20";"-10";"0";"10";"20";"30"]);
        _a.x_ticks=tlist(["ticks","locations","labels"],[0;0.2;0.4;0.6;0.8;1;1.2],["0";"0.2";"0.4";"0.6";"0.8";"1";"1.2"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[0;0.5;1;1.5;2;2.5;3;3.5],["0";"0.5";"1";"1.5";"2";"2.5";"3";"3.5"]);
        _t="carte et niveaux";
        _a.title.text=_t;
        _t="x";
        _a.x_label.text=_t;
        _t="y";
        _a.y_label.text=_t;
        _t="u";
        _a.z_label.text=_t;
      catch
        warning("foncnum : le champ c n''a pas pu être dessiné : "+lasterror());
      end
      _ta=newaxes();
      _ta.axes_bounds=[0,0,1,0.08];
      _ta.margins=[0,0,0,0];
      _ta.data_bounds=[0,0;1,1];
      _ta.axes_visible="off";
      _ta.filled="off";
      xstringb(0,0,"",1,1);
      _e=gce();
      _t="Champs";
      _e.text=_t;
      _e.font_size=3;
    end
    _s=list(struct("x",_d(1),"y",_d(2),"z",_d(3)),struct("x",_d(4),"y",_d(5),"z",_d(6)),struct("x",_d(7),"y",_d(8),"z",_d(9)),struct("x",_d(10),"y",_d(11),"z",_d(12)),struct("x",_d(13),"y",_d(14),"z",_d(15)));
  endfunction
  try
    %foncnum_d=%foncnum_lire();
    %foncnum_d=%foncnum_figure(%foncnum_d);
  catch
    %foncnum_r=lasterror(%f);
    %foncnum_e=error;
    for %foncnum_k=1:size(%foncnum_m,"*")
      %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
    end
    clear %foncnum_lire %foncnum_figure %foncnum_d %foncnum_w %foncnum_x %foncnum_k;
    if %foncnum_m<>"error" & %foncnum_m<>"lasterror" then
      clear %foncnum_m %foncnum_r %foncnum_e;
      error(lasterror());
    end
    clear %foncnum_m;
    %foncnum_e(%foncnum_r);
  end
  for %foncnum_k=1:size(%foncnum_m,"*")
    %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
  end
  clear %foncnum_w %foncnum_m %foncnum_x %foncnum_k;
  [u,v,s,n,c]=%foncnum_d(:);
  clear %foncnum_lire %foncnum_figure %foncnum_d;
end
